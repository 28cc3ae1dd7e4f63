/*
 * Scans the template once, left to right. A '{' followed by one or more ASCII digits and a '}' is
 * replaced by values[n] when n is below values.size(). Every other character is copied as it is,
 * and that includes a placeholder that is malformed, out of range or overflowing: "{5}" with two
 * values stays "{5}".
 */
#include "text_fill.h"

namespace orvanta {

QString fill_placeholders(const QString& templ, const QStringList& values)
{
    QString out;
    out.reserve(templ.size());
    qsizetype i = 0;
    while (i < templ.size()) {
        if (templ[i] == u'{') {
            qsizetype j = i + 1;
            while (j < templ.size() && templ[j] >= u'0' && templ[j] <= u'9')
                ++j;
            if (j > i + 1 && j < templ.size() && templ[j] == u'}') {
                bool ok = false;
                const qsizetype n = QStringView(templ).mid(i + 1, j - i - 1).toLongLong(&ok);
                if (ok && n < values.size()) {
                    out += values[n];
                    i = j + 1;
                    continue;
                }
            }
        }
        out += templ[i];
        ++i;
    }
    return out;
}

}  // namespace orvanta
