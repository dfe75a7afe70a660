#pragma once

namespace gui {
// Registers the C++ types that the layouts use, under "import Korvane 1.0".
void enregistrerTypesQml();
}
