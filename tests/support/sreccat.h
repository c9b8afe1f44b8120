#pragma once

#include <QString>
#include <QStringList>

// srec_cat of the srecord package: an implementation of the record formats that is not ours,
// which writes the files our readers read and reads the files our writers write.

// Whether srec_cat can be run here; a test without it skips with srecCatMissing.
bool srecCatInstalled();
inline const char srecCatMissing[] = "srec_cat is not installed (scripts/setup installs it)";

// Runs srec_cat with the arguments within a time limit: empty when it succeeded, otherwise
// why not (its standard error, or that it did not finish).
QString runSrecCat(const QStringList &arguments);

// Fails the test when srec_cat fails with the arguments (a QStringList), saying why.
#define VERIFY_SREC_CAT(...)                                                                       \
    do {                                                                                           \
        const QString srecCatFailure = runSrecCat(__VA_ARGS__);                                    \
        QVERIFY2(srecCatFailure.isEmpty(), qPrintable(srecCatFailure));                            \
    } while (false)
