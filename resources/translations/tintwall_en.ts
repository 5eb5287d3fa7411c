<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>TTWMF</name>
        <message numerus="yes">
            <source>%1 packs installed</source>
            <comment>the Packs page's status</comment>
            <translation>
                <numerusform>%1 pack installed</numerusform>
                <numerusform>%1 packs installed</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <comment>files left out</comment>
            <translation>
                <numerusform>and %n more</numerusform>
                <numerusform>and %n more</numerusform>
            </translation>
        </message>
    </context>
</TS>
