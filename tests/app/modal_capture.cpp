#include "modal_capture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace nuklidor::testing {

void WithModal(const std::function<void()>& action,
               const std::function<void(QWidget*)>& whileOpen) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && ++tries < 400)
            return;
        poll->stop();
        if (modal != nullptr)
            whileOpen(modal);
    });
    poll->start();
    action();
    poll->stop();
    delete poll;
}

std::optional<CapturedBox> CaptureMessageBox(const std::function<void()>& action) {
    std::optional<CapturedBox> captured;
    QGuiApplication::clipboard()->clear();
    WithModal(action, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr)
            return;
        CapturedBox c;
        c.objectName = box->objectName();
        c.title = box->windowTitle();
        c.text = box->text();
        c.icon = box->icon();
        c.buttonCount = static_cast<int>(box->buttons().size());
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        c.copied = QGuiApplication::clipboard()->text();
        const QRect screen = box->screen()->availableGeometry();
        c.fitsScreen = box->width() <= screen.width() && box->height() <= screen.height();
        captured = c;
        box->button(QMessageBox::Ok)->click();
    });
    return captured;
}

} // namespace nuklidor::testing
