#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace vitrino::test {

// What a message box showed the user.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; // their texts, sorted: the order on screen is the desktop style's
    QString defaultButton;
    QWidget* parent = nullptr;
};

// For GUI tests of code that shows real message boxes: while it lives, every box that becomes the
// active modal widget is recorded and answered by clicking the button with the next scripted text (or
// pressing Escape for an empty one); without a scripted answer, its default button.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(QStringList answers = {}) : m_answers(answers.begin(), answers.end()) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { AnswerOpenBox(); });
        m_poll.start(10);
    }

    const std::vector<ShownBox>& Shown() const { return m_shown; }

private:
    void AnswerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ShownBox shown{box->windowTitle(), box->text(), box->textFormat(), box->icon(), {}, {},
                       box->parentWidget()};
        for (QAbstractButton* button : box->buttons())
            shown.buttons.push_back(button->text());
        shown.buttons.sort();
        if (box->defaultButton())
            shown.defaultButton = box->defaultButton()->text();
        m_shown.push_back(shown);

        const QString answer = m_answers.empty() ? shown.defaultButton : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        for (QAbstractButton* button : box->buttons()) {
            if (!answer.isEmpty() && button->text() == answer)
                return button->click();
        }
        if (!answer.isEmpty())
            ADD_FAILURE() << "no button " << answer.toStdString() << " in the box "
                          << shown.text.toStdString();
        QTest::keyClick(box, Qt::Key_Escape);
    }

    QTimer m_poll;
    std::deque<QString> m_answers;
    std::vector<ShownBox> m_shown;
};

} // namespace vitrino::test
