#pragma once
// A tray on its own: two trays in a plain frame, a puzzle cut from a small generated picture and
// a host that does what the game does with the trays and records what they asked of it. No
// application runs, so a tray that reached for one would fail here.

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/time.h>
#include <wx/utils.h>

#include "../unit/PuzzleFixture.h"
#include "frame/MenuBuilder.h"
#include "model/PuzzlePiece.h"
#include "settings/Settings.h"
#include "platform/MessageBox.h"
#include "play/PuzzleCanvas.h"
#include "play/PuzzleCommand.h"
#include "play/TrayBackground.h"
#include "play/TrayHost.h"

/// A mouse event on the tray as the window system delivers it.
inline void SendMouse(klPuzzleCanvas* tray, wxEventType type, const wxPoint& point, bool left = false,
                      bool ctrl = false, bool middle = false)
{
    wxMouseEvent event(type);
    event.SetPosition(point);
    event.SetEventObject(tray);
    event.m_leftDown = left;
    event.m_controlDown = ctrl;
    event.m_middleDown = middle;
    tray->GetEventHandler()->ProcessEvent(event);
}

/// The centre of the piece's cell, in table coordinates.
inline wxPoint CellCentre(const klPuzzlePiece* piece)
{
    return piece->GetPosition() + wxPoint(piece->GetCellSize().x / 2, piece->GetCellSize().y / 2);
}

class klTestTrayHost : public klTrayHost
{
public:
    klTestTrayHost(klPuzzle& puzzle, wxFrame& frame, klPuzzleCanvas* tray1, klPuzzleCanvas* tray2)
        : m_puzzle(puzzle), m_frame(frame), m_trays{tray1, tray2}
    {
    }

    klPuzzle& GetPuzzle() override { return m_puzzle; }
    void Modify() override { ++modified; }
    void PlaySound(const wxString& eventName) override { sounds.push_back(eventName); }
    void RestartClock() override { ++clockRestarts; }

    bool Submit(klPuzzleCommand* command) override { return command && commands.Submit(command); }
    klPuzzleCanvas* GetOtherTray(const klPuzzleCanvas* tray) override
    {
        return tray == m_trays[0] ? m_trays[1] : m_trays[0];
    }
    void ShowTray(klPuzzleCanvas* tray) override
    {
        GetOtherTray(tray)->Hide();
        tray->Show();
        tray->SetSize(m_frame.GetClientSize());
        shown = tray;
    }
    void ShowPreview() override { ++previews; }
    bool IsGamePaused() override { return paused; }
    wxWindow* GetMessageParent() override { return &m_frame; }
    wxMenu* GetPieceMenu() override { return m_pieceMenu.get(); }
    wxMenu* GetBackgroundMenu() override { return m_backgroundMenu.get(); }
    const wxCursor& GetDragCursor() override { return m_dragCursor; }
    klSettings& GetSettings() override { return settings; }
    void BlockCommands(bool block) override { blocked.push_back(block); }
    bool ConfirmRestart() override
    {
        ++restartQuestions;
        return restartAnswer;
    }
    void PuzzleCompleted(klPuzzleCanvas& tray) override { completedOn.push_back(&tray); }
    void StopClockAtFinish() override { ++clockStops; }

    wxCommandProcessor commands;
    klSettings settings;
    bool paused = false;
    bool restartAnswer = true;
    std::vector<wxString> sounds;
    std::vector<bool> blocked;
    std::vector<klPuzzleCanvas*> completedOn;
    klPuzzleCanvas* shown = nullptr;
    int modified = 0, clockRestarts = 0, previews = 0, restartQuestions = 0, clockStops = 0;

private:
    klPuzzle& m_puzzle;
    wxFrame& m_frame;
    klPuzzleCanvas* m_trays[2];
    std::unique_ptr<wxMenu> m_pieceMenu{klBuildPieceMenu()};
    std::unique_ptr<wxMenu> m_backgroundMenu{klBuildBackgroundMenu()};
    wxCursor m_dragCursor{wxCURSOR_SIZING};
};

/// A puzzle of columns x rows cells of kCell pixels on tray 1 of a frame (900 x 700 unless told),
/// in id order, with tray 2 hidden behind it, both hosted by a klTestTrayHost.
class klTrayTest : public ::testing::Test
{
protected:
    static constexpr int kCell = 40;

    void StartTrays(int columns, int rows, const wxSize& frameSize = wxSize(900, 700))
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Trays", wxPoint(0, 0), frameSize);
        const wxSize size = frame->GetClientSize();
        tray = new klPuzzleCanvas(frame, wxID_ANY, wxPoint(0, 0), size);
        other = new klPuzzleCanvas(frame, wxID_ANY, wxPoint(0, 0), size);
        other->Hide();
        ASSERT_TRUE(fixture::Cut(grid, fixture::WritePicture(temp, columns * kCell, rows * kCell), edges.get()));
        host = std::make_unique<klTestTrayHost>(grid, *frame, tray, other);
        klTrayBackground ground;
        ground.SetColour(kGround);
        for (klPuzzleCanvas* canvas : {tray, other}) {
            canvas->SetBackground(ground);
            canvas->SetPuzzle(puzzle);
            canvas->SetHost(host.get());
        }
        tray->FillFromPuzzle(grid);
        frame->Show();
        frame->Raise();
        tray->SetFocus();
        PumpFor(150);
        tray->StartTable();
    }
    void TearDown() override
    {
        if (frame) {
            for (klPuzzleCanvas* canvas : {tray, other}) {
                canvas->SetPuzzle(nullptr);
                canvas->SetHost(nullptr);
            }
            frame->Destroy();
            PumpFor(20);
        }
    }

    /// Lets events run for a while: the X server paints and repeats clicks on its own time.
    static void PumpFor(int milliseconds)
    {
        const wxLongLong end = wxGetLocalTimeMillis() + milliseconds;
        while (wxGetLocalTimeMillis() < end) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    klPuzzlePiece* Piece(int id) { return grid.GetPiece(id); }
    /// Connects a and b on their facing sides.
    static void Connect(klPuzzlePiece* a, klPuzzlePiece* b)
    {
        a->SetConnected(a->IndexOfNeighbour(*b), true);
        b->SetConnected(b->IndexOfNeighbour(*a), true);
    }
    /// Moves piece to the top of the other tray's stacking.
    void MoveToOther(klPuzzlePiece* piece)
    {
        host->TakeOffTray(piece);
        piece->SetTray(other);
        host->PutOnTray(piece);
    }

    static inline const klPixel kGround = klRgb(0, 90, 200);
    fixture::TempFolder temp;
    std::unique_ptr<klEdgeSet> edges = fixture::MakeEdgeSet(temp, kCell);
    klRandom random{5};
    klPuzzleGrid grid{random};
    klPuzzle* puzzle = &grid;
    wxFrame* frame = nullptr;
    klPuzzleCanvas* tray = nullptr;
    klPuzzleCanvas* other = nullptr;
    std::unique_ptr<klTestTrayHost> host;
    klMessageCatcher messages;
};
