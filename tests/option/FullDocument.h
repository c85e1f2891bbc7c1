// A VqoL document in the writer's layout that uses every element and attribute. No two lists of one
// shape have the same content, so that a mix-up shows.
#pragma once

#include <string>

#include "VqUtils/BuildSettings.h"
#include "VqUtils/Text.h"

namespace vq::test {

/// The lines behind the writer's first line.
inline std::string writtenDocument(std::string_view lines) {
  // The XML declaration, the stylesheet instruction and the start tag are joined without a line
  // break, so they form one line. The argument therefore has to begin with a line break of its
  // own, and to end with one if the closing tag is to stand alone. The namespace goes in twice: as
  // the default namespace, and as the first half of the pair in xsi:schemaLocation, where a space
  // parts it from the schema's location. Spacing such as the three blanks before xmlns:xsi belongs
  // to the layout, so keep it when editing.
  return concat(R"(<?xml version="1.0" encoding="UTF-8"?>)",
                R"(<?xml-stylesheet type="text/xsl" href="../stylesheets/VqoL.xslt"?>)",
                R"(<vqol xmlns=")", formatNamespace,
                R"("   xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation=")",
                formatNamespace, ' ', schemaLocationBase, R"(2.0/VqoL.xsd" >)", lines, "</vqol>\n");
}

// The setter calls in AccessTest.cpp repeat this content entry by entry, so a change here needs
// the matching call there. The raw literal opens with a line break, which ends the header line.
// Spellings that look odd are part of the layout: two blanks between the sizes of the optimization
// element, a weight written as .5, and single quotes around the value that itself contains double
// quotes. Path pairs that are not copies omit makeCopy, whereas type="string" is written out.
// Objective bounds are listed as -1, then -2, following the downward numbering.
inline const std::string fullDocument = writtenDocument(R"(
<general>
<serviceURI>http://localhost/solve</serviceURI>
<serviceName>night shift</serviceName>
<instanceName>diet</instanceName>
<instanceLocation locationType="ftp">ftp://localhost/diet</instanceLocation>
<jobID>0042</jobID>
<solverToInvoke>cbc</solverToInvoke>
<license>L-1</license>
<userName>ada</userName>
<password>p#$*</password>
<contact transportType="smtp">ada@localhost</contact>
<otherOptions numberOfOtherOptions="2">
<other name="g1" value="gv" description="gd"/>
<other name="g2"/>
</otherOptions>
</general>
<system>
<minDiskSpace unit="kilobyte">12345678901</minDiskSpace>
<minMemorySize unit="gigabyte">1.5</minMemorySize>
<minCPUSpeed unit="teraflops">3</minCPUSpeed>
<minCPUNumber>4</minCPUNumber>
<otherOptions numberOfOtherOptions="1">
<other name="sy" value="syv"/>
</otherOptions>
</system>
<service>
<type>scheduler</type>
<otherOptions numberOfOtherOptions="1">
<other name="se" description="sed"/>
</otherOptions>
</service>
<job>
<maxTime unit="hour">2.5</maxTime>
<requestedStartTime>2030-01-02T03:04:05-00:00</requestedStartTime>
<dependencies numberOfJobIDs="2">
<jobID>first</jobID>
<jobID>17</jobID>
</dependencies>
<requiredDirectories numberOfPaths="1">
<path>/rd</path>
</requiredDirectories>
<requiredFiles numberOfPaths="1">
<path>C:\rf</path>
</requiredFiles>
<directoriesToMake numberOfPaths="1">
<path>dm</path>
</directoriesToMake>
<filesToMake numberOfPaths="1">
<path>fm</path>
</filesToMake>
<inputDirectoriesToMove numberOfPathPairs="1">
<pathPair from="id" to="id2" makeCopy="true"/>
</inputDirectoriesToMove>
<inputFilesToMove numberOfPathPairs="1">
<pathPair from="if" to="if2"/>
</inputFilesToMove>
<outputFilesToMove numberOfPathPairs="1">
<pathPair from="of" to="of2"/>
</outputFilesToMove>
<outputDirectoriesToMove numberOfPathPairs="1">
<pathPair from="od" to="od2"/>
</outputDirectoriesToMove>
<filesToDelete numberOfPaths="1">
<path>fd</path>
</filesToDelete>
<directoriesToDelete numberOfPaths="1">
<path>dd</path>
</directoriesToDelete>
<processesToKill numberOfProcesses="1">
<process>4711</process>
</processesToKill>
<otherOptions numberOfOtherOptions="1">
<other name="jo"/>
</otherOptions>
</job>
<optimization numberOfVariables="4"  numberOfObjectives="2"  numberOfConstraints="3" >
<variables numberOfOtherVariableOptions="1">
<initialVariableValues numberOfVar="2">
<var idx="0" value="-4.25"/>
<var idx="2" value="INF"/>
</initialVariableValues>
<initialVariableValuesString numberOfVar="1">
<var idx="1" value='say "red"'/>
</initialVariableValuesString>
<initialBasisStatus numberOfVar="1">
<var idx="2" value="unknown"/>
</initialBasisStatus>
<integerVariableBranchingWeights numberOfVar="1">
<var idx="1" value="7"/>
</integerVariableBranchingWeights>
<sosVariableBranchingWeights numberOfSOS="2">
<sos sosIdx="5" numberOfVar="2" groupWeight=".5">
<var idx="0" value="8"/>
<var idx="3" value="9"/>
</sos>
<sos sosIdx="6" numberOfVar="0" groupWeight="1">
</sos>
</sosVariableBranchingWeights>
<other name="ov" numberOfVar="1" value="vv" solver="clp" category="vc" type="vt" description="vd">
<var idx="1" value="a" lbValue="b" ubValue="c"/>
</other>
</variables>
<objectives numberOfOtherObjectiveOptions="1">
<initialObjectiveValues numberOfObj="1">
<obj idx="-2" value="11"/>
</initialObjectiveValues>
<initialObjectiveBounds numberOfObj="2">
<obj idx="-1" lbValue="-INF" ubValue="12"/>
<obj idx="-2" lbValue="13" ubValue="INF"/>
</initialObjectiveBounds>
<other name="oo" numberOfObj="1" solver="vol" type="string">
<obj idx="-1" lbValue="d"/>
</other>
</objectives>
<constraints numberOfOtherConstraintOptions="1">
<initialConstraintValues numberOfCon="1">
<con idx="1" value="14"/>
</initialConstraintValues>
<initialDualValues numberOfCon="1">
<con idx="1" lbDualValue="0" ubDualValue="15"/>
</initialDualValues>
<other name="oc" numberOfCon="1" type="string">
<con idx="2" ubValue="e"/>
</other>
</constraints>
<solverOptions numberOfSolverOptions="3">
<solverOption name="s1" value="1" solver="cbc" category="sc" type="integer" description="sd"/>
<solverOption name="s2" solver="ipopt"/>
<solverOption name="s3" solver="cbc"/>
</solverOptions>
</optimization>
)");

}  // namespace vq::test
