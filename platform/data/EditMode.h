#pragma once
// The state of a record source's current row: browsed, or pending while it is changed or added.
enum class EditMode { Browsing, Changing, Adding };
