// The keys and mouse reports of a walk through every page of the demo, from the title page
// to Quit.
#pragma once

#include <filesystem>
#include <vector>

#include "TourSteps.h"

namespace VrkE2e {

std::vector<Step> DemoTour();
// The files and directories the tour's directory page walks, made under root.
void MakeTourDirectory(const std::filesystem::path& root);
// The title page passed and the main menu up: the start of the fault tests.
std::vector<Step> ToMainMenu();

}  // namespace VrkE2e
