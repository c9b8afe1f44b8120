/*
 * Helpers for test data: paths into the source tree, whole-file reads and writes, and parameter
 * configurations built as text.
 */
#include "testfiles.h"

#include <QFile>

QString sourcePath(const QString &relativePath)
{
    return QStringLiteral(TORVANE_SOURCE_DIR "/") + relativePath;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when every byte was written; a short write gives false.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray templateConfigWithHiddenParameter()
{
    QByteArray text = readFile(sourcePath(QStringLiteral("Template/Torvane.ini")));
    text.replace("params_count=4", "params_count=5");
    text.append(
        "\n[param5]\nvar=g_hidden 0x08007C10\nname=隐藏\ntype=uint32_t\nsizeof=4\nvalue=7\n");
    return text;
}

QByteArray pairConfig(const QVector<QByteArray> &sections, const QByteArray &common)
{
    // With three sections and no common text this gives params_count=3, tabs=A and
    // tab1param=1,2,3, then sections [param1] to [param3].
    QByteArray text = "[common]\nparams_count=" + QByteArray::number(sections.size()) + '\n';
    if (common.isEmpty()) {
        text += "tabs=A\ntab1param=";
        for (int i = 1; i <= sections.size(); ++i)
            text += (i > 1 ? "," : "") + QByteArray::number(i);
        text += '\n';
    } else {
        // The common text is added as it stands, so it must end with a newline before the first
        // section header.
        text += common;
    }
    for (int i = 0; i < sections.size(); ++i)
        text += "[param" + QByteArray::number(i + 1) + "]\n" + sections.at(i) + '\n';
    return text;
}
