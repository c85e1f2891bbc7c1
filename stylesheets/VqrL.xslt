<?xml version="1.0" encoding="UTF-8"?>
<!-- Shows a VqrL result as a web page. Elements are selected by local name because their namespace
     is a setting of the build. Numbers are shown as written, so no digit is lost. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" doctype-system="about:legacy-compat"/>

  <!-- The entry of one variable in one solver-specific result, such as its reduced cost. -->
  <xsl:key name="otherEntry" match="*[local-name()='other']/*[local-name()='var']"
           use="concat(generate-id(..), ' ', @idx)"/>

  <xsl:template match="/*">
    <xsl:variable name="general" select="*[local-name()='general']/*"/>
    <xsl:variable name="title">
      <xsl:text>Solver result</xsl:text>
      <xsl:for-each select="$general[local-name()='instanceName']">: <xsl:value-of select="."/></xsl:for-each>
    </xsl:variable>
    <html lang="en">
      <head>
        <title><xsl:value-of select="$title"/></title>
        <style>
          body { font-family: sans-serif; max-width: 50em; margin: 2em auto; padding: 0 1em; }
          h1 { font-size: 1.5em; }
          h2 { font-size: 1.1em; margin-top: 1.5em; }
          table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
          th, td { padding: .25em 1em; border-bottom: 1px solid #ddd; text-align: right; }
          th { background: #f3f3f3; }
          .status { padding: .5em 1em; border-left: .3em solid #b80; background: #f3f3f3; }
          .normal { border-color: #888; }
          .optimal, .locallyOptimal, .globallyOptimal { border-color: #282; }
          .error, .infeasible, .unbounded { border-color: #c22; }
          .message { white-space: pre-wrap; overflow-wrap: anywhere; }
          footer { margin-top: 2em; color: #666; }
        </style>
      </head>
      <body>
        <h1><xsl:value-of select="$title"/></h1>
        <xsl:apply-templates select="$general[local-name()='generalStatus' or local-name()='message']"/>
        <xsl:apply-templates select="*[local-name()='optimization']/*[local-name()='solution']"/>
        <xsl:apply-templates select="*[local-name()='job']/*[local-name()='timingInformation']"/>
        <footer>
          <xsl:for-each select="$general[local-name()='solverInvoked']">
            <p>Solver: <xsl:value-of select="."/></p>
          </xsl:for-each>
          <xsl:for-each select="$general[local-name()='jobID']">
            <p>Job: <xsl:value-of select="."/></p>
          </xsl:for-each>
        </footer>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="*[local-name()='generalStatus' or local-name()='status']">
    <p class="status {@type}">
      <xsl:choose>
        <xsl:when test="local-name()='status'">Solution status: </xsl:when>
        <xsl:otherwise>Request status: </xsl:otherwise>
      </xsl:choose>
      <strong><xsl:value-of select="@type"/></strong>
      <xsl:for-each select="@description | */@*"><br/><xsl:value-of select="."/></xsl:for-each>
    </p>
  </xsl:template>

  <xsl:template match="*[local-name()='message']">
    <p class="message"><xsl:value-of select="."/></p>
  </xsl:template>

  <xsl:template match="*[local-name()='solution']">
    <xsl:if test="last() > 1"><h1>Solution <xsl:value-of select="position()"/></h1></xsl:if>
    <xsl:apply-templates select="*[local-name()='status' or local-name()='message']"/>
    <xsl:call-template name="values">
      <xsl:with-param name="heading" select="'Objective'"/>
      <xsl:with-param name="entries" select="*[local-name()='objectives']/*[local-name()='values']/*"/>
    </xsl:call-template>
    <xsl:variable name="variables" select="*[local-name()='variables']/*"/>
    <xsl:call-template name="values">
      <xsl:with-param name="heading" select="'Variables'"/>
      <xsl:with-param name="entries" select="$variables[local-name()='values']/*"/>
      <xsl:with-param name="others" select="$variables[local-name()='other'][@numberOfVar]"/>
    </xsl:call-template>
    <xsl:call-template name="values">
      <xsl:with-param name="heading" select="'Dual values of the constraints'"/>
      <xsl:with-param name="entries" select="*[local-name()='constraints']/*[local-name()='dualValues']/*"/>
    </xsl:call-template>
  </xsl:template>

  <!-- A row for each of the entries, with a further column for each of the others. -->
  <xsl:template name="values">
    <xsl:param name="heading"/>
    <xsl:param name="entries"/>
    <xsl:param name="others" select="/.."/>
    <xsl:if test="$entries">
      <h2><xsl:value-of select="$heading"/></h2>
      <table>
        <tr>
          <th>index</th>
          <th>value</th>
          <xsl:for-each select="$others"><th><xsl:value-of select="@name"/></th></xsl:for-each>
        </tr>
        <xsl:for-each select="$entries">
          <xsl:variable name="idx" select="string(@idx)"/>
          <tr>
            <td><xsl:value-of select="$idx"/></td>
            <td><xsl:value-of select="."/></td>
            <xsl:for-each select="$others">
              <td><xsl:value-of select="key('otherEntry', concat(generate-id(), ' ', $idx))"/></td>
            </xsl:for-each>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
  </xsl:template>

  <xsl:template match="*[local-name()='timingInformation']">
    <h2>Timing</h2>
    <table>
      <tr><th>phase</th><th>kind</th><th>value</th><th>unit</th></tr>
      <xsl:for-each select="*">
        <tr>
          <td><xsl:value-of select="@category"/></td>
          <td><xsl:value-of select="@type"/></td>
          <td><xsl:value-of select="normalize-space()"/></td>
          <td><xsl:value-of select="@unit"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
