#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/collections/ListExtension.h"
#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "screens/orders/carousel/ViewHolders.h"

namespace screens::orders::carousel {

/// What the control desk drives on either side of a carousel.
class IAdapter {
public:
    virtual ~IAdapter() = default;
    virtual void Initialize() = 0;
    virtual void ForceSetPosition(int position) = 0;
    virtual void NotifyDataUpdate() = 0;
};

/// The content side of a carousel, whatever its holder: it announces that its data changed.
class IContentAdapter : public engine::Owner, public IAdapter, public engine::IDisposable {
public:
    virtual engine::Event<>& OnUpdateData() = 0;
};

/// The control side of a carousel, whatever its holder: it announces every position it settles on.
class IControlAdapter : public engine::Owner, public IAdapter, public engine::IDisposable {
public:
    virtual engine::Event<int>& OnUpdatePosition() = 0;
};

/// A position kept inside `0 .. count - 1`, the lower bound first: with no items it is -1.
inline int ClampPosition(int position, int count) {
    if (position < 0) {
        return 0;
    }
    return position > count - 1 ? count - 1 : position;
}

/// The page of a carousel: shows the item at the position the control side settles on. A derived adapter makes
/// its holder and fills it; this class keeps the position inside the items.
template <class T>
class ContentAdapter : public IContentAdapter {
public:
    engine::Event<>& OnUpdateData() override { return _onUpdateData; }

    void Initialize() override {
        _holder = OnCreateViewHolder();
        _itemCount = GetItemCount();
        _holder->Initialize();
        OnInitViewHolder(*_holder);
    }
    /// Shows the item at `position`, kept inside the items: a saved position may no longer be one.
    void ForceSetPosition(int position) override {
        Position = ClampPosition(position, _itemCount);
        OnUpdateViewHolder(*_holder, Position);
    }
    void NotifyDataUpdate() override { _onUpdateData.Raise(); }
    /// Runs once; a second call does nothing.
    void Dispose() override {
        if (_disposed) {
            return;
        }
        _disposed = true;
        if (_holder) {
            _holder->Dispose();
        }
        _onUpdateData.Clear();
        OnDispose();
    }

    int Position = 0;

protected:
    virtual std::unique_ptr<T> OnCreateViewHolder() = 0;
    virtual void OnInitViewHolder(T& holder) = 0;
    virtual void OnUpdateViewHolder(T& holder, int position) = 0;
    virtual int GetItemCount() = 0;
    virtual void OnDispose() = 0;

    T* Holder() const { return _holder.get(); }

private:
    engine::Event<> _onUpdateData;
    std::unique_ptr<T> _holder;
    int _itemCount = 0;
    bool _disposed = false;
};

/// The arrows and icons of a carousel: keeps the selected position, steps over blocked items (a rejected offer)
/// and enables each arrow only while an open item lies on its side. After a data change it selects the first open
/// item.
template <class T>
class ControlAdapter : public IControlAdapter {
public:
    engine::Event<int>& OnUpdatePosition() override { return _onUpdatePosition; }

    void Initialize() override {
        _holder = OnCreateViewHolder();
        _holder->OnMoveToNext().Subscribe(*this, [this] { OnMoveToNext(); });
        _holder->OnMoveToPrevious().Subscribe(*this, [this] { OnMoveToPrevious(); });
        _itemCount = GetItemCount();
        _holder->Initialize();
        for (int i = 0; i < _itemCount; ++i) {
            OnInitViewHolder(*_holder, i);
        }
    }
    void ForceSetPosition(int position) override { SetPosition(position); }
    void NotifyDataUpdate() override {
        const std::optional<std::vector<bool>> blocked = GetBlockedSelector();
        if (!blocked) {
            return;
        }
        const int first = core::collections::ListExtension::FindIndexElementRightAt(*blocked, -1, IsOpen);
        if (first >= 0) {
            Position = first;
        }
        SetPosition(Position);
    }
    /// Runs once; a second call does nothing.
    void Dispose() override {
        if (_disposed) {
            return;
        }
        _disposed = true;
        _onUpdatePosition.Clear();
        if (_holder) {
            _holder->Dispose();
        }
        OnDispose();
    }

    bool IsBlockedPrevious() {
        const std::optional<std::vector<bool>> blocked = GetBlockedSelector();
        if (!blocked) {
            return Position <= 0;
        }
        return core::collections::ListExtension::FindIndexElementLeftAt(*blocked, Position, IsOpen) < 0;
    }
    bool IsBlockedNext() {
        const std::optional<std::vector<bool>> blocked = GetBlockedSelector();
        if (!blocked) {
            return Position >= _itemCount - 1;
        }
        return core::collections::ListExtension::FindIndexElementRightAt(*blocked, Position, IsOpen) < 0;
    }
    void OnMoveToNext() { Move(+1); }
    void OnMoveToPrevious() { Move(-1); }
    void SetPosition(int position) {
        Position = ClampPosition(position, _itemCount);
        _holder->SetEnablePreviousButton(!IsBlockedPrevious());
        _holder->SetEnableNextButton(!IsBlockedNext());
        UpdateViewHolder(*_holder, Position);
    }

    int Position = 0;

protected:
    virtual void OnUpdateViewHolder(T& holder, int position) = 0;
    virtual void OnInitViewHolder(T& holder, int position) = 0;
    virtual std::unique_ptr<T> OnCreateViewHolder() = 0;
    /// One entry per item, true where the item is blocked; none when nothing ever is.
    virtual std::optional<std::vector<bool>> GetBlockedSelector() { return std::nullopt; }
    virtual int GetItemCount() = 0;
    virtual void OnDispose() = 0;

    T* Holder() const { return _holder.get(); }

private:
    static bool IsOpen(bool blocked) { return !blocked; }

    void Move(int step) {
        const std::optional<std::vector<bool>> blocked = GetBlockedSelector();
        if (!blocked) {
            Position += step;
        } else {
            const int found =
                step > 0 ? core::collections::ListExtension::FindIndexElementRightAt(*blocked, Position, IsOpen)
                         : core::collections::ListExtension::FindIndexElementLeftAt(*blocked, Position, IsOpen);
            if (found >= 0) {
                Position = found;
            }
        }
        SetPosition(Position);
    }
    void UpdateViewHolder(T& holder, int position) {
        holder.SelectableLayout().Select(position);
        OnUpdateViewHolder(holder, position);
        _onUpdatePosition.Raise(position);
    }

    engine::Event<int> _onUpdatePosition;
    std::unique_ptr<T> _holder;
    int _itemCount = 0;
    bool _disposed = false;
};

}  // namespace screens::orders::carousel
