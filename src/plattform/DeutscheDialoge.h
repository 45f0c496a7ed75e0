#pragma once
// Qt's own dialogs speak German whatever the process locale: their texts come from Qt's German
// translations, and the dates, sizes and file types they show are German too. Only Qt's locale
// changes; the C library's stays as the process has it (the number text never reads it).

// Once the Qt application exists (the default locale alone before); calling it again does nothing more.
void DialogeAufDeutsch();
