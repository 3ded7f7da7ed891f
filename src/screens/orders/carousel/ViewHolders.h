#pragma once

#include "engine/container/Container.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "screens/orders/carousel/ControlLayout.h"

namespace screens::orders::carousel {

/// What a content adapter asks of its view holder.
class IContentViewHolder : public engine::IDisposable {
public:
    virtual void Initialize() = 0;
};

/// What a control adapter asks of its view holder: the arrows' moves, and the part that shows the selection.
class IControlViewHolder : public engine::IDisposable {
public:
    virtual engine::Event<>& OnMoveToPrevious() = 0;
    virtual engine::Event<>& OnMoveToNext() = 0;
    virtual ISelectable& SelectableLayout() = 0;
    virtual void Initialize() = 0;
    virtual void SetEnableNextButton(bool enable) = 0;
    virtual void SetEnablePreviousButton(bool enable) = 0;
};

/// Wraps a control layout: its arrows raise the holder's moves, and the layout itself shows the selection unless a
/// derived holder names another part.
class ControlViewHolder : public engine::Owner, public IControlViewHolder {
public:
    explicit ControlViewHolder(IControlLayout& layout) : _layout(layout), _selectable(&layout) {}

    engine::Event<>& OnMoveToPrevious() override { return _onMoveToPrevious; }
    engine::Event<>& OnMoveToNext() override { return _onMoveToNext; }
    ISelectable& SelectableLayout() override { return *_selectable; }

    void Initialize() override {
        BindArrows();
        _selectable = &GetSelectableLayout();
    }
    void SetEnableNextButton(bool enable) override { _layout.SetEnableNextButton(enable); }
    void SetEnablePreviousButton(bool enable) override { _layout.SetEnablePreviousButton(enable); }
    void Dispose() override {
        _layout.Dispose();
        OnDispose();
    }

protected:
    virtual ISelectable& GetSelectableLayout() { return _layout; }
    virtual void OnDispose() = 0;

private:
    void BindArrows() {
        _layout.AddListenerToNext([this, life = GetLife()] {
            if (life->alive) {
                _onMoveToNext.Raise();
            }
        });
        _layout.AddListenerToPrevious([this, life = GetLife()] {
            if (life->alive) {
                _onMoveToPrevious.Raise();
            }
        });
    }

    IControlLayout& _layout;
    ISelectable* _selectable;
    engine::Event<> _onMoveToPrevious;
    engine::Event<> _onMoveToNext;
};

/// The content side's holder: nothing to set up; disposing runs the derived holder's own clean-up.
class ContentViewHolder : public engine::Owner, public IContentViewHolder {
public:
    void Initialize() override {}
    void Dispose() override { OnDispose(); }

protected:
    virtual void OnDispose() = 0;
};

}  // namespace screens::orders::carousel
