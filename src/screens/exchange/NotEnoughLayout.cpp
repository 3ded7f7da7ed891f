/*
 * Shows an exchange offer and carries it out against the player's wallet. In the context, input
 * resources are what the player receives and output resources are what the player pays. A click
 * passes through CanPay and then Fits before the wallet is touched, so a refused exchange leaves
 * it unchanged.
 */
#include "screens/exchange/NotEnoughLayout.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "screens/exchange/NotEnoughWindowFactory.h"
#include "screens/windows/CommonUIService.h"

namespace screens::exchange {

void NotEnoughLayout::Describe(engine::Fields& f) {
    f("_containerResourcesLayout", _containerResourcesLayout);
    f("_buyButton", _buyButton);
}

void NotEnoughLayout::Inject(engine::Container& container) {
    Construct(container.Resolve<game::wallet::PlayerResourcesModel>());
    // The window service is optional; without it, a player who cannot pay simply gets no store.
    _windowService = container.TryResolve<windows::CommonUIServiceContainer>();
}

void NotEnoughLayout::Initialize(NotEnoughWindowFactory* window, std::shared_ptr<ResourcesWindowContext> context) {
    _notEnoughWindowFactory = window;
    _resourcesWindowContext = std::move(context);
    for (const auto& [resource, amount] : _resourcesWindowContext->InputResources()) {
        if (_containerResourcesLayout) {
            _containerResourcesLayout->SetResource(resource->GetKey(), amount);
        }
    }
    for (const auto& [resource, amount] : _resourcesWindowContext->OutputResources()) {
        if (_buyButton) {
            _buyButton->SetResource(resource->GetKey(), amount);
        }
    }
    if (_buyButton) {
        _buyButton->AddOnClickListener(*this, [this] { OnBuyClick(); });
    }
}

bool NotEnoughLayout::CanPay() const {
    for (const auto& [resource, amount] : _resourcesWindowContext->OutputResources()) {
        // A balance equal to the price is enough: 50 held against a price of 50 passes.
        if (_playerResourcesModel->GetSlotData(*resource).Value() < amount) {
            return false;
        }
    }
    return true;
}

bool NotEnoughLayout::Fits() const {
    for (const auto& [resource, amount] : _resourcesWindowContext->InputResources()) {
        double room = _playerResourcesModel->GetSlotData(*resource).EmptySpace();
        for (const auto& [paid, price] : _resourcesWindowContext->OutputResources()) {
            if (paid == resource) {
                // Paying in the same resource frees space for what is received. With room for 20
                // and a price of 30, up to 50 of that resource fits.
                room += price;
            }
        }
        if (room < amount) {
            return false;
        }
    }
    return true;
}

bool NotEnoughLayout::OnBuyClick() {
    // The context is tested first because CanPay and Fits dereference it unchecked.
    if (!_resourcesWindowContext || !_playerResourcesModel || _resourcesWindowContext->OutputResources().empty()) {
        return false;
    }
    if (!CanPay()) {
        // The window service hides this window under the store and opens it again, with the same offer, after.
        if (windows::CommonUIService* service = _windowService != nullptr ? _windowService->GetItem().Get() : nullptr) {
            service->OpenWindowFor(windows::MainButton::Store);
        }
        return false;
    }
    if (!Fits()) {
        return false;
    }
    // Prices are taken before anything is added, because Fits counted the space they free as
    // available.
    for (const auto& [resource, amount] : _resourcesWindowContext->OutputResources()) {
        _playerResourcesModel->Substract(*resource, amount, "not-enough-layout", "output-resource");
    }
    for (const auto& [resource, amount] : _resourcesWindowContext->InputResources()) {
        _playerResourcesModel->Add(*resource, amount, "not-enough-layout", "input-resource");
    }
    // The window closes only after the whole exchange; with no factory given, the exchange still
    // counts as made.
    if (_notEnoughWindowFactory) {
        _notEnoughWindowFactory->Close();
    }
    return true;
}

}  // namespace screens::exchange
