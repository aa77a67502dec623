/*
 * Reads and writes a bound box's text, converting between UTF-8 strings and the widget's text.
 */
#include "widget_boxes.h"

#include "labelled_box.h"
#include "utf8_text.h"

namespace nuklidor {

std::string WidgetBoxes::Text(BoxId box) const {
    return Widget(box)->text().toStdString();
}

void WidgetBoxes::SetText(BoxId box, const std::string& text) {
    Widget(box)->setText(FromUtf8Exactly(text));
}

} // namespace nuklidor
