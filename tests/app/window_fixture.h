#pragma once

#include "about_box.h"
#include "labelled_box.h"
#include "main_window.h"
#include "print_area.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <QLocale>

#include <memory>
#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace nuklidor::testing {

// Makes `locale` the application's default for one scope, as a change of
// the regional settings would, and announces it to `window` (if any); the
// old default comes back at the end of the scope, whatever the test did.
class ScopedDefaultLocale {
public:
    ScopedDefaultLocale(const QLocale& locale, QWidget* window) : window_(window) {
        QLocale::setDefault(locale);
        Announce();
    }
    ~ScopedDefaultLocale() {
        QLocale::setDefault(previous_);
        Announce();
    }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

private:
    void Announce() {
        QEvent change(QEvent::LocaleChange);
        if (window_ != nullptr)
            QApplication::sendEvent(window_, &change);
    }
    QLocale previous_;
    QWidget* window_;
};

// A fresh main window, shown as start-up shows it, with its About box.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TFrmMain>();
        about = std::make_unique<TAboutBox>(window.get());
        window->SetAboutBox(*about);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 5000))
            << "the main window was not shown on the screen within 5 s";
        window->activateWindow();
    }

    void TearDown() override {
        about.reset();
        window.reset();
    }

    LabelledBox* Box(BoxId box) const { return window->Box(box); }
    QString Shown(BoxId box) const { return Box(box)->text(); }
    void Type(BoxId box, const QString& text) const { Box(box)->setText(text); }
    // Types into the name box as a user does: key by key, Chinese
    // characters committed by an input method.
    void TypeName(const QString& text) const {
        LabelledBox* box = Box(BoxId::Name);
        box->setFocus();
        box->selectAll();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(box, QString(c));
            } else {
                QInputMethodEvent input;
                input.setCommitString(QString(c));
                QApplication::sendEvent(box, &input);
            }
        }
    }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString MemoText() const { return window->Memo->toPlainText(); }

    std::unique_ptr<TFrmMain> window;
    std::unique_ptr<TAboutBox> about;
};

} // namespace nuklidor::testing
