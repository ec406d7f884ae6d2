"""A speech server for Orca that writes what Orca would say, one utterance a line, into the file
named by TASTROLIX_SPRACHPROTOKOLL instead of speaking it, an empty line for an empty line of a
Say All. Orca loads it by its settings'
"speechServerFactory" from PYTHONPATH. Characters are written by the names Orca gives them
("space"), key echoes as the key's name."""

import os

from orca import chnames
from orca import speechserver

_datei = None


def _schreiben(text, auch_leer=False):
    global _datei
    if not text and not auch_leer:
        return
    if _datei is None:
        _datei = open(os.environ["TASTROLIX_SPRACHPROTOKOLL"], "a", buffering=1,
                      encoding="utf-8")
    _datei.write(" ".join(str(text).split("\n")) + "\n")


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Sprachprotokoll"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Sprachprotokoll", "sprachprotokoll"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _schreiben(text)

    def speakCharacter(self, character, acss=None):
        _schreiben(chnames.getCharacterName(character) or character)

    def speakKeyEvent(self, event, acss=None):
        _schreiben(event.getKeyName())

    def sayAll(self, utteranceIterator, progressCallback):
        context = None
        for context, _acss in utteranceIterator:
            # A line of a Say All is written even when empty: a blank line read as silence.
            _schreiben(context.utterance, auch_leer=True)
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
