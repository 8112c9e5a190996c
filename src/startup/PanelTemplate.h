#pragma once
#include "engine/Template.h"
#include "startup/Panel.h"

// `template_` because the plain word is reserved in C++.
struct PanelTemplate {
    Panel panelId = Panel::ParentingChoice;
    engine::Template template_;
};
