#pragma once

#include <QComboBox>
#include <QWheelEvent>

// A combo box that the mouse wheel changes only while it has the focus: a wheel turned
// over a long page as it scrolls past must scroll the page, not change a value.
class OptionBox : public QComboBox
{
public:
    explicit OptionBox(QWidget *parent = nullptr) : QComboBox(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (hasFocus())
            QComboBox::wheelEvent(event);
        else
            event->ignore(); // passed on to the page, which scrolls
    }
};
