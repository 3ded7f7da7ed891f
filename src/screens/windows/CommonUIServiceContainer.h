#pragma once

#include "core/registries/ContainerForSingleObject.h"
#include "engine/scene/Ref.h"

namespace screens::windows {

class CommonUIService;

/// Where the window service puts itself when it is built. It lives in the interface scene, which loads after the
/// project-wide services that open windows; those take it from here, or subscribe until it comes. A checked handle,
/// so that it reads as empty once the interface scene is gone.
class CommonUIServiceContainer : public core::registries::ContainerForSingleObject<engine::Ref<CommonUIService>> {};

}  // namespace screens::windows
