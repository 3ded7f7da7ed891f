#pragma once

#include <deque>

#include "screens/orders/layouts/ResourceLayouts.h"

namespace screens::orders::layouts {

/// A pool of the resource rows placed beneath it: each direct child that carries a row is switched off when the
/// pool comes to life, or when a row is first asked for if that comes first, and handed out in child order. A label
/// below the rows says that nothing is stored.
class StorageRootLayout : public core::layouts::Layout {
public:
    /// The next row, switched on; asking past the rows placed is a programming error and throws
    /// `std::out_of_range`.
    ResourceLayout& GetResourceLayout();
    /// Lays out the rows now rather than at the next frame.
    void ForceRebuild();
    void ShowLabel(bool show);
    std::size_t PooledRows() const { return _notInitResourceLayouts.size(); }

    void Awake() override;
    void Describe(engine::Fields& f) override { f("_textLable", _textLable); }

private:
    void FillPool();

    engine::Ref<engine::ui::Text> _textLable;
    bool _poolFilled = false;
    std::deque<engine::Ref<ResourceLayout>> _notInitResourceLayouts;
};

/// A warehouse's information panel: its rows, its total, its fullness and the worth row.
class StorageLayout : public core::layouts::Layout {
public:
    /// The integer part of the percentage with "%"; nothing without a text for it.
    void SetCapacity(float percent);
    /// The integer part of the amount; nothing without a text for it.
    void SetResourceCount(double count);

    void Describe(engine::Fields& f) override;

    engine::Ref<layouts::StorageRootLayout> StorageRootLayout;
    engine::Ref<engine::ui::Text> TextCapacity;
    engine::Ref<engine::ui::Text> ResourceCount;
    engine::Ref<layouts::ResourceLayout> ResourceLayout;
};

}  // namespace screens::orders::layouts
