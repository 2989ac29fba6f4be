// ServiceReports: the rules' reports delivered to the platform services: scores through the
// ranking system's sign-in gate to the game service, events to analytics. Game registers it.
#pragma once

#include "state/ReportSink.h"

namespace velandra {

// The process's one instance.
ReportSink& serviceReports();

}  // namespace velandra
