#pragma once
// White icons of the icon font, drawn once per name and size and then shared: the level screen
// puts the same nine icons on each of its 59 cards.

#include <QIcon>
#include <QString>

namespace velmor {

QIcon whiteIcon(const QString& name, int pixelSize);

}  // namespace velmor
