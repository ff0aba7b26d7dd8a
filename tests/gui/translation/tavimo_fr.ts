<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Bee</name>
    <message>
        <source>Finished.</source>
        <translation>Terminé.</translation>
    </message>
</context>
<context>
    <name>BeeWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>The Path was not found.  <byte value="xd"/>
 Please check your Directory.</source>
        <translation>Le chemin est introuvable.
 Vérifiez votre dossier.</translation>
    </message>
</context>
</TS>
