#pragma once
// Filling numbered placeholders of an already translated text.

#include <QString>
#include <QStringList>

namespace orvanta {

// Replaces "{0}", "{1}", … with the values, in one pass over the template: a value that itself
// contains "{1}" stays as it is. A placeholder without a value is kept unchanged.
QString fill_placeholders(const QString& templ, const QStringList& values);

}  // namespace orvanta
