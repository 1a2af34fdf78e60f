// The drawing module's entry points, by the names drawn_run_entry.h gives.
#include "app/drawn_run_entry.h"

#include "app/window_run.h"

extern "C" {
int NovaGatesRunWindow(const ng::app::CommandLine& cl) { return ng::app::RunWindow(cl); }
int NovaGatesRunScreenshot(const ng::app::CommandLine& cl) { return ng::app::RunScreenshot(cl); }
}
