#pragma once

#include <QComboBox>

// The small 中文 / English switch of the status bar: the language picked applies at once
// and is kept for the next start. Each language is named in its own words.
class LanguageSwitch : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageSwitch(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showCurrentLanguage();
};
