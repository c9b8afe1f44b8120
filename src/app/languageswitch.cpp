/*
 * A status-bar combo box that lists the two languages, each item carrying the enum as int data.
 * Picking a different language applies and saves it. Each LanguageChange then reselects the
 * current item and retranslates the tooltip.
 */
#include "languageswitch.h"

#include "language.h"

#include <QEvent>

LanguageSwitch::LanguageSwitch(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("comboBox_Language"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addItem(QStringLiteral("中文"), QVariant::fromValue(static_cast<int>(WindowLanguage::Chinese)));
    addItem(QStringLiteral("English"),
            QVariant::fromValue(static_cast<int>(WindowLanguage::English)));
    showCurrentLanguage();
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        const auto language = static_cast<WindowLanguage>(itemData(index).toInt());
        // Picking the language already shown reloads and saves nothing.
        if (language == currentLanguage())
            return;
        applyLanguage(language);
        saveLanguage(language);
    });
}

void LanguageSwitch::changeEvent(QEvent *event)
{
    // applyLanguage ends up here, so the selection and tooltip follow every switch.
    if (event->type() == QEvent::LanguageChange)
        showCurrentLanguage();
    QComboBox::changeEvent(event);
}

void LanguageSwitch::showCurrentLanguage()
{
    // findData matches the int data given to each item in the constructor.
    setCurrentIndex(findData(static_cast<int>(currentLanguage())));
    setToolTip(tr("界面语言"));
}
