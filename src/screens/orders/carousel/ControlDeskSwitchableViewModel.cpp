/*
 * Joins a content adapter to a control adapter, so that data changes travel one way and positions
 * the other. The control adapter has to be set first, because the coupling is made when the
 * content adapter arrives and needs both. The stored pointers are null until set and null again
 * after Dispose.
 */
#include "screens/orders/carousel/ControlDeskSwitchableViewModel.h"

#include <stdexcept>

namespace screens::orders::carousel {

void ControlDeskSwitchableViewModel::SetControlAdapter(IControlAdapter& adapter) {
    if (_controlAdapter == &adapter) {
        return;
    }
    _controlAdapter = &adapter;
    adapter.Initialize();
}

void ControlDeskSwitchableViewModel::SetContentAdapter(IContentAdapter& adapter) {
    if (_contentAdapter == &adapter) {
        return;
    }
    if (_controlAdapter == nullptr) {
        throw std::logic_error("a carousel's content adapter was set before its control adapter");
    }
    _contentAdapter = &adapter;
    // The adapter is initialized before the two subscriptions exist, so nothing it raises during
    // set-up travels through them. Each subscription is made in the name of the adapter its
    // callback calls, not of the desk.
    adapter.Initialize();
    IControlAdapter& control = *_controlAdapter;
    adapter.OnUpdateData().Subscribe(control, [&control] { control.NotifyDataUpdate(); });
    control.OnUpdatePosition().Subscribe(adapter, [&adapter](int position) { adapter.ForceSetPosition(position); });
}

void ControlDeskSwitchableViewModel::SetPosition(int position) {
    if (_contentAdapter == nullptr) {
        throw std::logic_error("a carousel was moved before it had a content adapter");
    }
    _contentAdapter->ForceSetPosition(position);
}

void ControlDeskSwitchableViewModel::Dispose() {
    if (_controlAdapter != nullptr) {
        _controlAdapter->Dispose();
    }
    if (_contentAdapter != nullptr) {
        _contentAdapter->Dispose();
    }
    _controlAdapter = nullptr;
    _contentAdapter = nullptr;
}

}  // namespace screens::orders::carousel
