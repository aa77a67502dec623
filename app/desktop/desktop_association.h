#pragma once

#include <QString>
#include <QUrl>

namespace nuklidor {

// Whether the desktop has an application for a MIME type (or one of its
// aliases), by the desktop's own freedesktop associations, as xdg-open
// follows them: the defaults and added or removed
// associations of the mimeapps.list files, and the MIME types the installed
// applications' desktop files declare. Read directly rather than through
// xdg-mime, whose shell scripts take a noticeable part of a second per type.
bool DesktopHasApplicationFor(const QString& mimeType);

// Whether the desktop has an application for an address: for a local file
// the type its name gives, else the handler of its scheme.
bool DesktopHasApplicationFor(const QUrl& address);

} // namespace nuklidor
