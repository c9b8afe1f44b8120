/*
 * Free functions that style an editor row from flags the caller passes each time; they keep no
 * state of their own. makeMark makes the 4-pixel bar and showMark fills it in. editorStyleSheet
 * and showNote restyle the field and the name label. rowToolTip builds the variable, address,
 * loaded value, reason for invalidity and notes into escaped rich text.
 */
#include "rowlook.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/projectmodel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace {

// invalidColour is shared by the bar and the field's border, so both show the same red.
const QColor changedColour(0x1e, 0x88, 0xe5);
const QColor invalidColour(0xd9, 0x53, 0x4f);

// Why a text is no value of the parameter.
QString invalidReason(const ParamInfo &param)
{
    // An Unsupported parameter has no reason and gets an empty text.
    switch (valueFormOf(param)) {
    case ValueForm::Option:
        return QCoreApplication::translate("RowLook", "不是可选的值");
    case ValueForm::Number:
        // Integer types name their range, from 0 to typeMaximum of the type; other numeric types
        // name only the type.
        if (isIntegerType(param.type))
            return QCoreApplication::translate("RowLook", "不是 %1 的数值 (0~%2)")
                .arg(param.type)
                .arg(typeMaximum(param.type));
        return QCoreApplication::translate("RowLook", "不是 %1 的数值").arg(param.type);
    case ValueForm::Unsupported:
        break;
    }
    return QString();
}

} // namespace

QFrame *makeMark(QWidget *row)
{
    auto *mark = new QFrame(row);
    mark->setFixedWidth(4);
    return mark;
}

void showMark(QFrame *mark, bool changed, bool valid)
{
    // Invalid wins over changed: a changed, invalid value gets the red bar, not the blue one.
    const bool shown = changed || !valid;
    if (shown) {
        QPalette palette = mark->palette();
        palette.setColor(QPalette::Window, valid ? changedColour : invalidColour);
        mark->setPalette(palette);
    }
    // Neither changed nor invalid turns the fill off, so the bar is not drawn and its palette is
    // left as it was.
    mark->setAutoFillBackground(shown);
}

QString editorStyleSheet(const QWidget *editor, bool changed, bool valid)
{
    // The selector names the editor's own class, so the rule applies to the field itself and not
    // to child widgets of other kinds.
    const QString type =
        QLatin1String(qobject_cast<const QComboBox *>(editor) ? "QComboBox" : "QLineEdit");
    // For example, a changed and invalid line edit gets the base padding and size plus bold text
    // and a 2-pixel border in invalidColour.
    QString rule = QStringLiteral("padding-left: 4px; font-size:13px;");
    if (changed)
        rule += QStringLiteral(" font-weight:bold;");
    if (!valid)
        rule += QStringLiteral(" border: 2px solid ") + invalidColour.name() + QLatin1Char(';');
    return type + QStringLiteral(" { ") + rule + QStringLiteral(" }");
}

void showNote(QLabel *name, bool noted)
{
    const QString sheet = noted ? QStringLiteral("QLabel { color: #d35400; }") : QString();
    // Setting a style sheet makes Qt restyle the label, so the same sheet is not set again.
    if (name->styleSheet() != sheet)
        name->setStyleSheet(sheet);
}

QString rowToolTip(const ProjectModel &model, int index, const QStringList &notes)
{
    const ParamInfo &param = model.params().at(index);
    QStringList lines;
    lines << QCoreApplication::translate("RowLook", "变量 %1 @ %2")
                 .arg(param.varName, addressText(param.address));
    // An unsupported value shows no loaded value and no validity, only that it is kept as is.
    if (valueFormOf(param) == ValueForm::Unsupported) {
        lines << QCoreApplication::translate("RowLook",
                                             "不支持的类型 \"%1\": 此值保持原样, 不会被保存")
                     .arg(param.type);
    } else {
        // A list shows param.value together with its option's label; a number shows the model's
        // loaded text.
        lines << QCoreApplication::translate("RowLook", "原值 %1")
                     .arg(valueFormOf(param) == ValueForm::Option
                              ? labelledValueText(param, param.value)
                              : model.loadedText(index));
        if (!model.isValid(index))
            lines << invalidReason(param);
    }
    lines << notes;
    // Each line is escaped before the <br> joins are added, so file text cannot add markup;
    // white-space:pre keeps its spaces.
    for (QString &line : lines)
        line = line.toHtmlEscaped();
    return QStringLiteral("<p style='white-space:pre'>") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}
