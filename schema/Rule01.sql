-- The holiday calendar, one row per day off.
CREATE TABLE Rule01 (
    hymd TEXT CONSTRAINT "hymd:date" CHECK (hymd IS NULL OR (length(hymd) = 10 AND date(hymd, '+0 days') IS hymd))
);
CREATE INDEX Rule01_hymd ON Rule01 (hymd);
