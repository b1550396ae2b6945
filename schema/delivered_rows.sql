-- Rows the database file is delivered with. Executed after every table exists.
-- The first account is not here: it is added from the name and password given when the file
-- is created.

-- The settings row. Every reader takes the first row and the settings window only edits it.
INSERT INTO Syst01 (HandPath, LenEmpNo, IntervalSec, holimin, overtimemin,
                    ThisYearRest, LastYearRest, Leave, Sick, CmpName)
VALUES ('/var/lib/quorin/punch', 5, 10, 60, 60, '01', '02', '03', '04', '範例機關');

-- The leave-rule sets. No window edits them.
INSERT INTO Syst03 (SuitNo, SuitRule) VALUES ('1', '一般人員休假規定');
INSERT INTO Syst03 (SuitNo, SuitRule) VALUES ('2', '約聘僱人員休假規定');

-- The first time slot: the leave-day computation falls back to the first row.
INSERT INTO Base04 (TimeNo, TimeName, CardType,
                    StrIn1, StdT1, StdT2, EndOut2, StrIn3, StdT3, StdT4, EndOut4,
                    ElstMin, ElstType, Cushion, Delay, Earlier, Cushion1, Delay1, Earlier1,
                    StdC1, StdC2, StdC3, StdC4, Rest)
VALUES ('1', '正常班', 4,
        '05:00:00', '08:00:00', '12:00:00', '12:50:00', '12:51:00', '13:30:00', '17:30:00', '23:59:00',
        0, 0, 10, 50, 59, 10, 50, 59,
        1, 1, 1, 1, 1);

-- Rule04 (shift changes) is delivered without rows.
