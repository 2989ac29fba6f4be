// BalanceReport: the figures of full-collection bot runs as a report a designer reads - the
// time to each milestone, where the money came from, what was bought and exchanged - and the
// curve of kinds held over game time as an SVG picture.
#pragma once

#include <string>
#include <vector>

#include "shell/FullBot.h"

namespace velandra {

// The report in Markdown; svgName is the picture's file name, linked from it.
std::string balanceMarkdown(const std::vector<FullRunFigures>& runs, const std::string& svgName);
// Kinds held over game hours, one line per run.
std::string kindsCurveSvg(const std::vector<FullRunFigures>& runs);
// One JSON line of a run's headline figures.
std::string fullRunJson(const FullRunFigures& run);

}  // namespace velandra
