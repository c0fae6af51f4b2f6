#pragma once

#include <memory>

#include "engine/core/app.h"
#include "games/game_registry.h"

namespace mm {

class HeapRoom;
class Platform;
class Window;

// The app with the game's scenes and the outside world's stand-ins, not yet started. The platform
// must have its transport, and outlive the app.
std::unique_ptr<App> MakeApp(Platform& platform, Vec2i windowSize, GameRecords games = kGames);
// Done first on the thread that makes the app while the window opens: opens the libraries that read
// pictures, fonts and archives, which are not linked, so that neither the first picture, nor the
// first letter, nor the party's bundle waits for them. Throws std::runtime_error when one cannot
// be opened.
void OpenLibrariesAhead();
// Done on the thread that makes the app while the window opens, before anything else reads the
// shipped files: reads ahead the shipped pictures, which the first screens look up by the hundred
// on the main thread, and the shipped data, of which the levels are nearly all: a level's first
// frame counts its game's levels and reads one there, and the start-up reads its settings files
// there (opening the ads' settings took longer than parsing them).
void ReadAheadShippedFiles(Platform& platform);
// Done there once the app is made: opens the typefaces with which the main thread lays out words
// and finds emoji, and measures the characters that most words are made of.
void OpenFontsAhead(App& app);
// Done there after the typefaces are open: starts the rasters of the first screen, opens the faces
// of its characters and starts those, which its first frame would otherwise wait for.
void PrepareFirstFrameAhead(App& app);
// Done there once the app is made: reads the settings cached in the preferences, which the splash's
// start would otherwise parse in its first frame.
void ReadSettingsAhead(App& app);
// Done there after the first frame is prepared, whose pictures are then being made: for a player
// with no cached settings, parses the settings file shipped with the game, which the splash's
// start reads in their place, and the first party's layout, which the onboarding chat would parse
// in the frame that builds it.
void ReadNewPlayersFilesAhead(App& app);
// Done there once the app is made, for every player: readies the downloads' folders for the run
// and counts what their cache holds, which the downloader, made at its first use during the
// start-up, would otherwise do there and at its first save.
void ReadyDownloadFoldersAhead(App& app);
// Done there once the app is made: describes the music that the start-up plays, which the frame
// that starts it would otherwise read the headers of.
void DescribeMusicAhead(App& app);
// Done there once the app is made: reads the largest records that the logic services read, all
// in the frame that makes them, into the types that they read them as, and escapes the stored
// texts that the session's first event carries, until the start-up ends.
void ReadStoredRecordsAhead(App& app);
// Gives the app the window to draw in, at the window's pace, and the sound device. The window must
// outlive the app. The first textures are made in the room, which the main thread makes before
// the window opens (`Renderer::kFirstTexturesRoomBytes`).
void ShowInWindow(App& app, Window& window, HeapRoom& firstTexturesRoom);
// Shows the splash, from which the game goes on by itself.
void Boot(App& app);

}  // namespace mm
