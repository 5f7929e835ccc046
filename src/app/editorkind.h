#pragma once

// The kinds of editor window the document area shows, each at most once.
enum class TEditorKind {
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
