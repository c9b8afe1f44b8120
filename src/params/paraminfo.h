#pragma once

#include <QPointer>
#include <QString>
#include <QVector>

class QWidget;

// One entry of a parameter's option list: the value written to the file and its label.
struct ParamOption
{
    quint32 value = 0;
    QString text;
};

// One parameter of a parameter file: its definition and its current value.
struct ParamInfo
{
    QString varName;
    QString name;
    QString type;
    QString desc;
    qint32 hexDisplay = 0;
    quint32 address = 0;
    qint32 size = 0;
    // The number masked to the type's width, or the bits of a single-precision float.
    quint32 value = 0;
    quint32 rangeMin = 0;
    quint32 rangeMax = 0;
    QString rangeText;
    QVector<ParamOption> options;
    // The editor widget of the parameter, owned by its tab page. Guarded, so that it
    // reads as null once the page is deleted.
    QPointer<QWidget> widget;
};

// One editor tab: its title and the 1-based numbers of the parameters it shows.
struct TabInfo
{
    QString title;
    QVector<qint32> paramNumbers;
};
