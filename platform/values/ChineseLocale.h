#pragma once
// The program speaks Traditional Chinese whatever the machine's locale: Qt's own texts (message-box
// buttons, file dialogs, calendar month names) come from Qt's Traditional Chinese translations,
// and the default locale is zh_TW (weeks start on Sunday). Call once after the application starts.
class QCoreApplication;

namespace ChineseLocale {

// Returns false when Qt's Traditional Chinese translations could not be loaded (Qt's texts then
// stay in English); the locale is set either way.
bool install(QCoreApplication& app);

}  // namespace ChineseLocale
