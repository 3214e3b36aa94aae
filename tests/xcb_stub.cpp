// Nothing: built as an empty library named like Qt's xcb support library
// (libQt6XcbQpa.so.6), so that, first on LD_LIBRARY_PATH, it keeps the xcb
// platform plugin from loading, as in an incomplete Qt installation.
