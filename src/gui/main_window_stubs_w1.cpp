// Temporary empty bodies so that the controller links while its areas are being written.
#include "main_window.h"

#include <QEvent>

namespace orvanta {

}  // namespace orvanta
