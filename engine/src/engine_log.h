// Diagnostics of the engine. Content problems (a bad line in a material file,
// an unknown property) are reported once per distinct message in debug builds,
// so a file loaded every frame does not flood the log; release builds stay quiet.
#pragma once
#include <string>

namespace kelvo::qx {

// Writes "qx: message" to standard error the first time this exact message is
// reported (debug builds only). The text is written as is, never formatted.
void ReportOnce(const std::string& message);

// Forgets which messages were reported (on QX_Exit).
void ResetReports();

}  // namespace kelvo::qx
