#pragma once

#include <QString>
#include <QUrl>

namespace nuklidor {

// Where the program's own documents are, found from the running executable:
// installed, the program lives in its own folder and its documents in the
// system's documentation folder; in the build tree they lie in "doc" beside it.

// The help file beside the running executable.
QString HelpFilePath();

// The first page of the help as HTML pages, for any web browser.
QString HtmlHelpIndexPath();

// The product's own page, installed with the program.
QString ProductPagePath();

// What the web entry opens: the address set for the build, or else the
// product's own page as a file address.
QUrl ProductWebAddress();

} // namespace nuklidor
