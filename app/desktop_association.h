#pragma once

#include <QString>

namespace nuklidor {

// Whether the desktop has a default application for a MIME type (or one of
// its aliases), by the desktop's own associations: `xdg-mime query default`,
// which reads the freedesktop mimeapps.list files and the applications'
// MIME caches, and the application's desktop file must be installed.
// When xdg-mime itself is missing the desktop cannot say; the answer is then
// yes, and the opening service's own result decides.
bool DesktopHasApplicationFor(const QString& mimeType);

} // namespace nuklidor
