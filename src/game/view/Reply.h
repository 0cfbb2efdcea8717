#pragma once
// A line in both languages that the catalogue does not hold. Each view keeps
// its own in one table beside it (view/items/<View>Replies.h); objects and
// views say them with say().
struct Reply {
    const char* english;
    const char* spanish;
};
