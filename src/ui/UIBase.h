#pragma once
#include "engine/core/Behaviour.h"

/// Marks a component as a screen, so the scene's registry (UIInterface) can hand it out.
/// Shops, popups, panels and menu screens derive from it; it adds nothing else.
class UIBase : public engine::Behaviour {};
