/*
 * Builds the parts that figure windows share: a wrapping, selectable, plain-text label and a
 * right-aligned row of three named buttons. AddFigureButtons leaves the buttons without text.
 * SetFigureButtonTexts only sets texts, so it can be called again whenever the language changes.
 */
#include "figure_window_parts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace nuklidor {

QLabel* FigureLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Plain text, so figure strings are never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Level with its caption when the row grows taller than its text.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // StrongFocus lets both Tab and a click give the label focus, which keyboard selection needs.
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

FigureButtons AddFigureButtons(QWidget* window, QBoxLayout* layout) {
    const auto button = [window](const char* name) {
        auto* made = new QPushButton(window);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    // The object names let the buttons be looked up by name; their texts stay empty until
    // SetFigureButtonTexts runs.
    const FigureButtons buttons{button("BtnCopy"), button("BtnAddToPrintArea"), button("BtnClose")};
    auto* row = new QHBoxLayout;
    // The stretch comes first, which pushes the three buttons to the right edge.
    row->addStretch(1);
    row->addWidget(buttons.copy);
    row->addWidget(buttons.addToPrintArea);
    row->addWidget(buttons.close);
    layout->addLayout(row);
    return buttons;
}

void SetFigureButtonTexts(const FigureButtons& buttons, bool chinese) {
    // The & marks each mnemonic: C and P in both languages, while Close has none.
    buttons.copy->setText(chinese ? QStringLiteral("复制全部(&C)") : QStringLiteral("&Copy all"));
    buttons.addToPrintArea->setText(chinese ? QStringLiteral("加入打印区(&P)")
                                            : QStringLiteral("Add to &print area"));
    buttons.close->setText(chinese ? QStringLiteral("关闭") : QStringLiteral("Close"));
}

} // namespace nuklidor
