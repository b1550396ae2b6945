/*
 * Maps a window number to its own working window class, created as a child of the client area;
 * numbers outside 1 to 8 give nullptr.
 */
#include "app/WorkingWindowFactory.h"

#include "attendance/Form3.h"
#include "cancellations/Form5.h"
#include "leave/Form4.h"
#include "masterdata/Form1.h"
#include "masterdata/Form2.h"
#include "overtime/Form6.h"
#include "reports/Form7.h"
#include "services/Form8.h"

WorkingWindow* CreateWorkingWindow(int index, QWidget* clientArea)
{
    switch (index) {
    case 1: return new Form1(clientArea);
    case 2: return new Form2(clientArea);
    case 3: return new Form3(clientArea);
    case 4: return new Form4(clientArea);
    case 5: return new Form5(clientArea);
    case 6: return new Form6(clientArea);
    case 7: return new Form7(clientArea);
    case 8: return new Form8(clientArea);
    // SwitchToModule checks the range before calling and uses the result without a null check.
    default: return nullptr;
    }
}
