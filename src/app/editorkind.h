#pragma once

// The kinds of editor window the document area shows, each at most once.
enum class EditorKind {
    ChannelTable,
    ChannelEdit,
    KeyFunction,
    VoxFunction,
    OptionalFunction,
    RadioInformation,
    PassWord,
    Dtmf,
    ScanInformation,
};
