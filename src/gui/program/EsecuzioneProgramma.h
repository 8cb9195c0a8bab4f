// The run of the program on its data folder: the folder's lock, the folder
// made ready, the main window and the event loop.
#pragma once

#include <filesystem>
#include <functional>

class Domande;
class Quintastella;

// Runs the program on the data folder `cartella`, filled first with the
// shipped files of `spediti` that it lacks.  The folder's lock is taken
// before anything in it is read or written: a folder that another program
// holds is told through `domande` (the program's message dialog when null)
// and nothing else is done, status 1.  Otherwise the main window starts
// (status 1 when the column store could not be allocated), `mostrata` is
// called once it is shown, and the event loop runs until the main window has
// closed, whatever other windows are still open.  The lock goes when the
// function returns.
int EseguiProgramma(const std::filesystem::path& cartella, const std::filesystem::path& spediti,
                    Domande* domande = nullptr, const std::function<void(Quintastella&)>& mostrata = {});
