#pragma once

#include "about_box.h"
#include "labelled_box.h"
#include "main_window.h"
#include "print_area.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace nuklidor::testing {

// A fresh main window, shown as start-up shows it, with its About box.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<TFrmMain>();
        about = std::make_unique<TAboutBox>(window.get());
        AboutBox = about.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
    }

    void TearDown() override {
        AboutBox = nullptr;
        about.reset();
        window.reset();
    }

    LabelledBox* Box(BoxId box) const { return window->Box(box); }
    QString Shown(BoxId box) const { return Box(box)->text(); }
    void Type(BoxId box, const QString& text) const { Box(box)->setText(text); }
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString MemoText() const { return window->Memo->toPlainText(); }

    std::unique_ptr<TFrmMain> window;
    std::unique_ptr<TAboutBox> about;
};

} // namespace nuklidor::testing
