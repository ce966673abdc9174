#include "drive/commands.h"

// One for each file in topics/.
void AddCheck(Repertoire& repertoire);
void AddInput(Repertoire& repertoire);
void AddLifecycle(Repertoire& repertoire);
void AddLooking(Repertoire& repertoire);
void AddMelds(Repertoire& repertoire);
void AddMonkey(Repertoire& repertoire);
void AddPlay(Repertoire& repertoire);
void AddPlayer(Repertoire& repertoire);
void AddPosition(Repertoire& repertoire);
void AddServices(Repertoire& repertoire);

Repertoire FullRepertoire() {
    Repertoire repertoire;
    AddCheck(repertoire);
    AddInput(repertoire);
    AddLifecycle(repertoire);
    AddLooking(repertoire);
    AddMelds(repertoire);
    AddMonkey(repertoire);
    AddPlay(repertoire);
    AddPlayer(repertoire);
    AddPosition(repertoire);
    AddServices(repertoire);
    return repertoire;
}
