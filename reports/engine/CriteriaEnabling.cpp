/*
 * Maps a tab's option index, or a report code, to the criteria that report uses, by fixed switches
 * and comparisons. The option numbers are the positions in ReportCatalogue's tab lists, so option
 * 5 of tab 0 is a06 and option 4 of tab 3 is D05.
 */
#include "reports/engine/CriteriaEnabling.h"

namespace CriteriaEnabling {

MasterData MasterDataFor(int option)
{
    using S = State;
    switch (option) {
    case 5: return {S::On, S::Off, S::Off, S::Off, S::Off, S::Off};   // a06
    case 6: return {S::Off, S::On, S::Off, S::Off, S::Off, S::Off};   // a07
    case 7: return {S::Off, S::Off, S::On, S::Off, S::Off, S::Off};   // a08
    case 8: return {S::Off, S::Off, S::Off, S::Off, S::Off, S::On};   // a09
    case 9: return {S::Off, S::Off, S::Off, S::On, S::On, S::Off};    // a10
    case 10: return {S::Off, S::Off, S::Off, S::On, S::Off, S::Off};  // a11
    // Options 0 to 4, and any index not listed, keep the leave-date fields as they are and turn
    // off the rest.
    default: return {S::Off, S::Keep, S::Off, S::Off, S::Off, S::Off};  // a01 to a05
    }
}

bool CardSlotShownFor(int option) { return option >= 3 && option <= 5; }

Leave LeaveFor(int option)
{
    if (option == 4) return {false, true, false, true};  // D05
    if (option == 5) return {false, true, true, false};  // D06
    return {true, true, true, true};
}

bool ThresholdEnabledFor(int option) { return option == 2; }

QList<int> DatesUsedBy(const QString& code)
{
    // Codes starting with lower-case a are tab 0's. Only a06 and a07 read dates there; any other
    // upper-case code reads both fields except D05.
    if (code.startsWith(QLatin1Char('a'))) {
        if (code == QLatin1String("a06")) return {0, 1};
        if (code == QLatin1String("a07")) return {2, 3};
        return {};
    }
    if (code == QLatin1String("D05")) return {0};
    return {0, 1};
}

}  // namespace CriteriaEnabling
