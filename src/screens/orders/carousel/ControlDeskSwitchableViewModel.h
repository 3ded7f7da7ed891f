#pragma once

#include "engine/container/Container.h"
#include "screens/orders/carousel/Adapters.h"

namespace screens::orders::carousel {

/// Couples the two sides of a carousel: a data change announced by the content side makes the control side pick
/// its position again, and every position the control side settles on is shown by the content side. Set the
/// control adapter first; an adapter is set up and coupled only when it differs from the one the desk has. The
/// desk does not own its adapters, it only disposes them with itself.
class ControlDeskSwitchableViewModel : public engine::IDisposable {
public:
    void SetControlAdapter(IControlAdapter& adapter);
    /// Throws `std::logic_error` while no control adapter is set.
    void SetContentAdapter(IContentAdapter& adapter);
    /// Shows `position` on the content side; throws `std::logic_error` while no content adapter is set.
    void SetPosition(int position);
    void Dispose() override;

    IControlAdapter* ControlAdapter() const { return _controlAdapter; }
    IContentAdapter* ContentAdapter() const { return _contentAdapter; }

private:
    IControlAdapter* _controlAdapter = nullptr;
    IContentAdapter* _contentAdapter = nullptr;
};

}  // namespace screens::orders::carousel
