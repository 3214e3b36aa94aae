#pragma once

#include <QIcon>

// The program's icon: an empty window seen at an angle, in its three images.
QIcon programIcon();
